// Includes the header TRELVINO_WRONG_INCLUDE names, compiled with the include
// paths of a layer that may not use it: the build must refuse it.
#include TRELVINO_WRONG_INCLUDE
