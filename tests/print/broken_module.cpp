// A printer module that cannot be loaded, for the loader's tests: its entry
// calls a function that it expects from a library. Built once without that
// library (a wrong build: the function is nowhere) and once linked against
// a library that is not installed where the module is used.
extern "C" void trelvinoTestFunctionFromLibrary();

extern "C" __attribute__((visibility("default"))) void trelvinoPrintMixTable(const void*, char) {
    trelvinoTestFunctionFromLibrary();
}
