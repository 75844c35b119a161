// Empty bodies of the root's operations whose concern is not built yet, so the app links
// and runs meanwhile. Whoever builds a concern deletes its group here.
#include "app/editor/Editor.h"
