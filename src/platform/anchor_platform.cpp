// Keeps the platform library non-empty while it is being filled.
namespace photodeco_platform_anchor {}
