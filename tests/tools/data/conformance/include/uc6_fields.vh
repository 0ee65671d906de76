// Field layout of a microcode word, generated with the ROM image below.
localparam UC_W        = 24;
localparam UC_NEXT_LSB = 0;   // next address, 6 bits
localparam UC_COND_LSB = 6;   // branch condition, 3 bits
localparam UC_ALU_LSB  = 9;   // ALU operation, 4 bits
localparam UC_SRC_LSB  = 13;  // source select, 3 bits
localparam UC_DST_LSB  = 16;  // destination select, 3 bits
localparam UC_MEM_LSB  = 19;  // memory request, 2 bits
localparam UC_DONE_BIT = 21;
localparam UC_HALT_BIT = 22;
localparam UC_IRQ_BIT  = 23;
localparam C_ALWAYS = 3'd0, C_ZERO = 3'd1, C_CARRY = 3'd2, C_NEG = 3'd3, C_MEMRDY = 3'd4, C_IRQ = 3'd5;
