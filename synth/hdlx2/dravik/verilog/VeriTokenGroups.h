// Groups of token codes that several parts of the kernel test alike.
#ifndef DRAVIK_VERI_TOKEN_GROUPS_H
#define DRAVIK_VERI_TOKEN_GROUPS_H

#include "VeriTokens.h"

// The sequence repetitions [* ], [= ] and [-> ].
inline unsigned IsRepetitionToken(unsigned token)
{
    return token == VERI_CONSECUTIVE_REPEAT || token == VERI_NON_CONSECUTIVE_REPEAT || token == VERI_GOTO_REPEAT;
}

#endif
