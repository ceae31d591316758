// The library the broken printer module needs; it is built where the
// module's users do not look for it.
extern "C" __attribute__((visibility("default"))) void trelvinoTestFunctionFromLibrary() {}
