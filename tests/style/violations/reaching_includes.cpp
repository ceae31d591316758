// A file of a layer that reaches other headers past its include paths:
// what the include check must find (two includes; a system header is no
// project header). Never built.
#include <string>

#include "../calc/tool.h"
#include "fuel.h"
#include "settings/ini_document.h"
