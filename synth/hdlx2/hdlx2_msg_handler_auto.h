// The translation of kernel messages into host messages. What exists so far: the tables are
// not built yet, and the callback prints each kernel message as the kernel's console output
// does ("FILE(LINE): ERROR: text (ID)", errors on standard error, the others on standard
// output).
#ifndef HDLX2_MSG_HANDLER_AUTO_H
#define HDLX2_MSG_HANDLER_AUTO_H

#include <cstdarg>

#include "Message.h"

// (Re)builds the kernel-id to host-id tables; may be called any number of times.
void hdlx2_init_message_translation();

// Installed with MessagePrinter::SetMessageCallback: receives every kernel message.
void hdlx2_kernel_message_callback(MessageType type, const char *id, LineFileWord location, const char *format,
                                   va_list args);

#endif
