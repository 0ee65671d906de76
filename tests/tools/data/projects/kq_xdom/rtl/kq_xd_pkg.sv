// Types shared by both sides of the mailbox.
package kq_xd_pkg;
    localparam int unsigned MsgBits = 24;

    typedef enum logic [1:0] {
        MsgNop   = 2'd0,
        MsgCmd   = 2'd1,
        MsgReply = 2'd2,
        MsgIrq   = 2'd3
    } msg_kind_e;

    typedef struct packed {
        msg_kind_e          kind;
        logic [5:0]         tag;
        logic [MsgBits-1:0] payload;
    } msg_t;

    localparam int unsigned MsgWidth = $bits(msg_t);

    function automatic logic msg_parity(msg_t m);
        return ^m;
    endfunction
endpackage
