// Base types of the bus: request and response records, the command kinds.
package pqx_types_pkg;
  typedef logic [2:0] id_t;
  typedef enum logic [1:0] {CMD_READ, CMD_WRITE, CMD_ATOMIC, CMD_FLUSH} cmd_e;

  typedef struct packed {
    cmd_e        cmd;
    logic [15:0] addr;
    logic [31:0] data;
    logic [3:0]  strb;
    id_t         id;
  } req_t;

  typedef struct packed {
    logic [31:0] data;
    id_t         id;
    logic        err;
  } rsp_t;
endpackage
