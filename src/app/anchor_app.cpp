// Keeps the app library non-empty while it is being filled.
namespace photodeco_app_anchor {}
