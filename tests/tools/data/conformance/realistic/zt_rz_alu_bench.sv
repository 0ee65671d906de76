// A small ALU with packed request and response structs from a package, behind an interface
// with modports, and a bench driving it through a virtual modport from a task, with a
// randomised stimulus class and a checker reusing the package function.
package zt_rz_pkg;
  typedef enum logic [1:0] {OP_ADD, OP_SUB, OP_AND, OP_OR} op_e;
  typedef struct packed { op_e op; logic [7:0] a, b; } req_t;
  typedef struct packed { logic [8:0] res; logic zero; } rsp_t;
  function automatic rsp_t compute(req_t r);
    rsp_t o;
    unique case (r.op)
      OP_ADD: o.res = r.a + r.b;
      OP_SUB: o.res = {1'b0, r.a} - r.b;
      OP_AND: o.res = {1'b0, r.a & r.b};
      OP_OR:  o.res = {1'b0, r.a | r.b};
    endcase
    o.zero = o.res == '0;
    return o;
  endfunction
endpackage

interface zt_rz_if (input logic clk, input logic rst_n);
  import zt_rz_pkg::*;
  req_t req;
  rsp_t rsp;
  logic req_valid, rsp_valid;
  modport dut(input req, req_valid, clk, rst_n, output rsp, rsp_valid);
  modport tb(output req, req_valid, input rsp, rsp_valid, clk);
endinterface

module zt_rz_alu (zt_rz_if.dut bus);
  import zt_rz_pkg::*;
  rsp_t next;
  always_comb next = compute(bus.req);
  always_ff @(posedge bus.clk or negedge bus.rst_n)
    if (!bus.rst_n) begin
      bus.rsp <= '0;
      bus.rsp_valid <= 1'b0;
    end else begin
      bus.rsp <= next;
      bus.rsp_valid <= bus.req_valid;
    end
endmodule

module zt_rz_tb;
  import zt_rz_pkg::*;
  logic clk = 0, rst_n = 0;
  always #5 clk = ~clk;
  zt_rz_if bus (.clk, .rst_n);
  zt_rz_alu dut (.bus(bus.dut));
  class stim_c;
    rand op_e op;
    rand logic [7:0] a, b;
    constraint c_small { a < 8'd100; b < 8'd100; }
    function req_t pack(); return '{op, a, b}; endfunction
  endclass
  task automatic drive(virtual zt_rz_if.tb v, req_t r);
    @(posedge v.clk);
    v.req <= r;
    v.req_valid <= 1'b1;
    @(posedge v.clk);
    v.req_valid <= 1'b0;
  endtask
  initial begin
    stim_c s = new;
    int errors = 0;
    repeat (2) @(posedge clk);
    rst_n = 1;
    repeat (8) begin
      req_t r;
      if (!s.randomize()) $fatal(1, "randomize");
      r = s.pack();
      drive(bus, r);
      @(posedge clk);
      if (bus.rsp != compute(r)) errors++;
    end
    $display("errors=%0d", errors);
    $finish;
  end
endmodule
