// Groups of token codes that several parts of the kernel test alike.
#ifndef DRAVIK_VERI_TOKEN_GROUPS_H
#define DRAVIK_VERI_TOKEN_GROUPS_H

#include "VeriTokens.h"

// The sequence repetitions [* ], [= ] and [-> ].
inline unsigned IsRepetitionToken(unsigned token)
{
    return token == VERI_CONSECUTIVE_REPEAT || token == VERI_NON_CONSECUTIVE_REPEAT || token == VERI_GOTO_REPEAT;
}

// The binary operators whose result is one bit whatever their operands: comparisons,
// logical operators and the sequence and property operators.
inline unsigned IsOneBitBinaryToken(unsigned token)
{
    switch (token) {
    case VERI_GT: case VERI_LT: case VERI_GEQ: case VERI_LEQ: case VERI_CASEEQ: case VERI_CASENEQ: case VERI_LOGEQ:
    case VERI_LOGNEQ: case VERI_LOGAND: case VERI_LOGOR: case VERI_LEADTO: case VERI_RIGHTARROW: case VERI_ALWAYS:
    case VERI_AND: case VERI_DISABLE: case VERI_OR: case VERI_AT: case VERI_IFF: case VERI_COLON_EQUAL:
    case VERI_COLON_SLASH: case VERI_INSIDE: case VERI_WILDEQUALITY: case VERI_WILDINEQUALITY:
    case VERI_OVERLAPPED_IMPLICATION: case VERI_NON_OVERLAPPED_IMPLICATION: case VERI_OVERLAPPED_FOLLOWED_BY:
    case VERI_NON_OVERLAPPED_FOLLOWED_BY: case VERI_CYCLE_DELAY: case VERI_CONSECUTIVE_REPEAT:
    case VERI_NON_CONSECUTIVE_REPEAT: case VERI_GOTO_REPEAT: case VERI_INTERSECT: case VERI_THROUGHOUT:
    case VERI_WITHIN: case VERI_LOG_EQUIVALENCE: case VERI_ACCEPT_ON: case VERI_REJECT_ON: case VERI_SYNC_ACCEPT_ON:
    case VERI_SYNC_REJECT_ON: case VERI_NEXTTIME: case VERI_S_NEXTTIME: case VERI_IMPLIES: case VERI_UNTIL:
    case VERI_S_UNTIL: case VERI_UNTIL_WITH: case VERI_S_UNTIL_WITH: case VERI_EVENTUALLY: case VERI_S_ALWAYS:
    case VERI_S_EVENTUALLY:
        return 1;
    default: return 0;
    }
}

// The unary operators whose result is one bit: the logical negation and the reductions.
inline unsigned IsOneBitUnaryToken(unsigned token)
{
    switch (token) {
    case VERI_LOGNOT: case VERI_REDAND: case VERI_REDOR: case VERI_REDXOR: case VERI_REDNAND: case VERI_REDNOR:
    case VERI_REDXNOR:
        return 1;
    default: return 0;
    }
}

// The binary operator an operator assignment applies (`+=` is `+`, `&=` the reduction-coded
// `&`); any other token as it is.
inline unsigned AssignmentBaseToken(unsigned token)
{
    switch (token) {
    case VERI_PLUS_ASSIGN: return VERI_PLUS;
    case VERI_MINUS_ASSIGN: return VERI_MINUS;
    case VERI_MUL_ASSIGN: return VERI_MUL;
    case VERI_DIV_ASSIGN: return VERI_DIV;
    case VERI_MOD_ASSIGN: return VERI_MOD;
    case VERI_AND_ASSIGN: return VERI_REDAND;
    case VERI_OR_ASSIGN: return VERI_REDOR;
    case VERI_XOR_ASSIGN: return VERI_REDXOR;
    case VERI_LSHIFT_ASSIGN: return VERI_LSHIFT;
    case VERI_RSHIFT_ASSIGN: return VERI_RSHIFT;
    case VERI_ALSHIFT_ASSIGN: return VERI_ARITLSHIFT;
    case VERI_ARSHIFT_ASSIGN: return VERI_ARITRSHIFT;
    default: return token;
    }
}

#endif
