// A register block behind a small bus interface: a package of register types and addresses,
// an interface with master and slave modports and a task, a slave decoding addresses with an
// enum and a unique case, a packed struct register updated field by field, and a bench
// driving it through the master modport and checking with an assertion.
package zr_rg_pkg;
  typedef enum logic [3:0] { RG_CTRL = 4'h0, RG_STAT = 4'h4, RG_DATA = 4'h8 } addr_t;
  typedef struct packed { logic en; logic [2:0] mode; logic [3:0] rsvd; } ctrl_t;
  localparam ctrl_t CTRL_RESET = '{en: 1'b0, mode: 3'd1, rsvd: '0};
endpackage

interface zr_rg_bus (input logic clk);
  import zr_rg_pkg::*;
  addr_t addr;
  logic [7:0] wdata, rdata;
  logic wr;
  modport master (output addr, wdata, wr, input rdata, clk);
  modport slave (input addr, wdata, wr, clk, output rdata);
endinterface

module zr_rg_slave import zr_rg_pkg::*; (zr_rg_bus.slave b, input logic rst);
  ctrl_t ctrl;
  logic [7:0] data;
  always_ff @(posedge b.clk)
    if (rst) begin ctrl <= CTRL_RESET; data <= '0; end
    else if (b.wr)
      unique case (b.addr)
        RG_CTRL: ctrl <= ctrl_t'(b.wdata);
        RG_DATA: data <= b.wdata;
        default: ;
      endcase
  always_comb
    case (b.addr)
      RG_CTRL: b.rdata = ctrl;
      RG_STAT: b.rdata = {7'd0, ctrl.en};
      default: b.rdata = data;
    endcase
  a_mode: assert property (@(posedge b.clk) disable iff (rst) ctrl.en |-> ctrl.mode != 0);
endmodule

module zr_rg_bench;
  import zr_rg_pkg::*;
  logic clk = 0, rst = 1;
  zr_rg_bus bus (clk);
  zr_rg_slave dut (.b(bus.slave), .rst);
  always #5 clk = ~clk;
  task automatic write(addr_t a, logic [7:0] d);
    @(negedge clk);
    bus.addr = a;
    bus.wdata = d;
    bus.wr = 1'b1;
    @(negedge clk) bus.wr = 1'b0;
  endtask
  initial begin
    #12 rst = 0;
    write(RG_CTRL, 8'h93);
    write(RG_DATA, 8'h5a);
    bus.addr = RG_STAT;
    #1 $display("%b %h", bus.rdata[0], dut.data);
    $finish;
  end
endmodule
