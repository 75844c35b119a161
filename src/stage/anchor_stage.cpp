// Keeps the stage library non-empty while it is being filled.
namespace photodeco_stage_anchor {}
