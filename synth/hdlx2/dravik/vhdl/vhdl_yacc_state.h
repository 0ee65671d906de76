// What one parse keeps besides the statics of vhdl_yacc: whether it was abandoned, the message
// suppressions it began, the design-stack entries it pushed, and what it owns until a node
// takes it (type identifiers being declared, guard signals of blocks being read, scopes opened
// and not closed). Shared by the driver and the grammar's actions.
#ifndef DRAVIK_VHDL_YACC_STATE_H
#define DRAVIK_VHDL_YACC_STATE_H

class Array;
class Set;

struct VhdlParserState {
    unsigned abandoned = 0;
    unsigned suppressions = 0;
    unsigned design_stack_depth = 0;
    unsigned use_starting_line = 0;  // vhdl_use_starting_linefile_info, read at the reset
    // The scopes opened and not closed, in the order they were opened: a scope's enclosing scope,
    // when open, comes before it.
    Array *open_scopes = nullptr;
    Set *pending_type_ids = nullptr;
    Array *guard_ids = nullptr;

    // Before a parse.
    void Reset();
    // After a parse: ends the suppressions, pops the design stack, deletes what no node took.
    void Clear();
};

extern VhdlParserState vhdl_parser_state;

#endif
