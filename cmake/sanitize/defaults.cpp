// The options every program of the sanitizer build runs with, built into the program itself.
// Options in the environment (ASAN_OPTIONS, LSAN_OPTIONS, UBSAN_OPTIONS) are read after these and
// win. Built in rather than set per test, because a test's environment list does not survive
// CTest's test discovery whole, and the child processes the tests start need them just as much.
//
// intercept_tls_get_addr=0: GCC 12's runtime takes any thread-local block of a loaded library whose
// address lies 16 bytes past a page boundary for the header of a glibc before 2.25 and reads its
// bounds from the allocator's own chunk header in front of it. Firebird's libraries are loaded at
// run time and have such blocks; when one lands there, the leak check at exit scans a made-up
// range and crashes after a passing test. Since glibc 2.25 those blocks are ordinary heap blocks,
// so the leak check still reaches what they point to.

#ifndef KORV_SANITIZE_DIR
#error "KORV_SANITIZE_DIR names the folder holding the suppression files"
#endif

extern "C" {

// KORV_SANITIZE_SIGNALE_DURCHLASSEN: a program whose death by a signal is its answer (the database
// checker) keeps that death; the sanitizer would report it and exit with a code instead. A fault
// the sanitizer finds there ends it by a signal too (abort_on_error): the engine, reading a
// damaged page, may copy past a buffer, which the sanitizer's memcpy catches before it crashes.
const char* __asan_default_options()
{
    return "detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=0:abort_on_error=0:"
           "intercept_tls_get_addr=0"
#ifdef KORV_SANITIZE_SIGNALE_DURCHLASSEN
           ":handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0:abort_on_error=1"
#endif
        ;
}

const char* __lsan_default_options()
{
    return "suppressions=" KORV_SANITIZE_DIR "/lsan.supp:print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1:suppressions=" KORV_SANITIZE_DIR "/ubsan.supp";
}

} // extern "C"
