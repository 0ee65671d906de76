#include "VhdlTreeNode.h"

#include <cstdarg>

#include "MessageIdTable.h"

namespace {

const MessageIdEntry kCatalogue[] = {
#define VHDL_MSG(number, format) {"VHDL-" #number, format},
#include "VhdlMessages.def"
#undef VHDL_MSG
};

Map *s_catalogue = nullptr;

} // namespace

const char *VhdlTreeNode::GetMessageId(const char *format)
{
    return LookupMessageId(s_catalogue, kCatalogue, sizeof kCatalogue / sizeof kCatalogue[0], format);
}

#define VHDL_EMITTER(function, type)                                                      \
    MessageType VhdlTreeNode::function(const char *format, ...) const                     \
    {                                                                                     \
        va_list args;                                                                     \
        va_start(args, format);                                                           \
        MessageType result = MessagePrinter::EmitV(type, GetMessageId(format), _linefile, \
                                                   format, args);                         \
        va_end(args);                                                                     \
        return result;                                                                    \
    }

VHDL_EMITTER(Error, MESSAGE_ERROR)
VHDL_EMITTER(Warning, MESSAGE_WARNING)
VHDL_EMITTER(Info, MESSAGE_INFO)
VHDL_EMITTER(Comment, MESSAGE_COMMENT)

#undef VHDL_EMITTER
