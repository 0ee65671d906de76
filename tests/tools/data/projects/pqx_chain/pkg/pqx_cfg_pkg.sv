// Configuration of the design, in terms of the base types.
package pqx_cfg_pkg;
  import pqx_types_pkg::*;

  localparam int NumPorts   = 3;
  localparam int FifoDepth  = 4;
  localparam int IdW        = $bits(id_t);
  localparam int ReqW       = $bits(req_t);

  typedef struct packed {
    logic [15:0] base;
    logic [15:0] mask;
  } region_t;

  localparam region_t Regions [NumPorts] = '{
    '{base: 16'h0000, mask: 16'hf000},
    '{base: 16'h1000, mask: 16'hf000},
    '{base: 16'h8000, mask: 16'h8000}
  };

  localparam cmd_e DefaultCmd = CMD_READ;
endpackage
