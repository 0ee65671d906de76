// Configuration of the whole core: given first, with every file in one compilation unit.
`define M8_WORD        8
`define M8_ADDR        5
`define M8_REGS        (1 << 3)
`define M8_OP_W        3
`define M8_OP_ADD      3'd0
`define M8_OP_SUB      3'd1
`define M8_OP_AND      3'd2
`define M8_OP_OR       3'd3
`define M8_OP_SHL      3'd4
`define M8_OP_LD       3'd5
`define M8_OP_ST       3'd6
`define M8_OP_JZ       3'd7
`define M8_MAX(a, b)   ((a) > (b) ? (a) : (b))
`define M8_INSN_W      (`M8_OP_W + 3 + `M8_ADDR)
`define M8_RESET(r, v) always @(posedge clk) if (rst) r <= v
