// The library's start-up: when the host runs with its exception handling on, fatal signals
// (SIGSEGV, SIGBUS, SIGFPE, SIGILL) and termination requests end the process with exit
// status 2 after a line on standard error, unless the host registered its own callbacks. With
// it off nothing is installed and the platform's (or a sanitizer's) handling applies.
#ifndef HDLX2_STARTUP_H
#define HDLX2_STARTUP_H

// The set-up of the calling thread: done at load for the loading thread; a program that
// turns the host's exception handling on after load calls it again.
void hdlx2_install_exception_handlers();
// The terminate handler.
void hdlx2_terminate_handler();
// A fatal signal's report: the host's callback decides when it registered one (its result is
// answered), else the process ends with status 2.
long hdlx2_fatal_structured_exception(int signal_number, void *signal_info);

#endif
