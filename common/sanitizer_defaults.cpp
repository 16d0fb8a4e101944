// Defaults of the sanitizer build, compiled into every program and test binary of it: a
// failed allocation must reach the program's own guarded check (which reports it and exits
// with status 1) instead of aborting inside the sanitizer.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
