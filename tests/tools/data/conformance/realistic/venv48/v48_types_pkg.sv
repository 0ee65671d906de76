// Widths, codes and records every package of the environment shares.
package v48_types_pkg;
  localparam int unsigned ADDR_W = 8;
  localparam int unsigned DATA_W = 32;
  localparam int unsigned STRM_W = 16;

  typedef logic [ADDR_W-1:0] addr_t;
  typedef logic [DATA_W-1:0] data_t;
  typedef logic [STRM_W-1:0] beat_t;

  typedef enum bit [1:0] {OP_IDLE, OP_READ, OP_WRITE, OP_RMW} op_e;
  typedef enum {SEV_NOTE, SEV_WARN, SEV_FAIL} sev_e;
  typedef enum bit [1:0] {LANE_A, LANE_B, LANE_C, LANE_D} lane_e;
  typedef enum bit {RESP_OK, RESP_ERR} resp_e;

  typedef struct packed {
    op_e   op;
    addr_t addr;
    data_t data;
  } bus_word_t;

  // Register offsets of the DUT's map.
  localparam addr_t REG_CTRL = 8'h00;
  localparam addr_t REG_STAT = 8'h04;
  localparam addr_t REG_SCRATCH = 8'h08;
  localparam addr_t REG_LAST = 8'h3c;

  function automatic bit is_word_aligned(addr_t a);
    return a[1:0] == 2'b00;
  endfunction
endpackage
