// A memory subsystem reached through an interface that carries its own protocol: a type
// parameter for the data word, tasks and functions declared in the interface and imported
// through a modport (one with a full prototype), a task exported through a modport and
// defined in the module connected to it, modport ports whose parameters and widths are
// taken through the port ($bits of a port member, a parameter read through the port),
// interface instances inside generate loops reached by hierarchical names, and a generic
// interface port.
`timescale 1ns / 1ps

interface mem_if #(parameter type T = logic [31:0], parameter int AW = 8) (input logic clk);
  logic we;
  logic [AW-1:0] addr;
  T wdata, rdata;
  task automatic write(input logic [AW-1:0] a, input T d);
    @(posedge clk);
    we <= 1'b1; addr <= a; wdata <= d;
    @(posedge clk);
    we <= 1'b0;
  endtask
  function automatic logic busy();
    return we;
  endfunction
  modport host (output we, addr, wdata, input rdata, clk, import write, import function logic busy());
  modport dev (input we, addr, wdata, clk, output rdata);
  modport exp (input clk, export task reset_dev());
endinterface

module mem_dev (mem_if.dev m);
  width_match: assert property (@(posedge m.clk) $bits(m.wdata) == $bits(m.rdata));
  logic [$bits(m.wdata)-1:0] store [2**m.AW];
  always_ff @(posedge m.clk) begin
    if (m.we) store[m.addr] <= m.wdata;
    m.rdata <= store[m.addr];
  end
endmodule

module mem_host (mem_if.host m, output logic done);
  initial begin
    done = 1'b0;
    if (!m.busy()) m.write(8'h10, 32'hcafe_f00d);
    done = 1'b1;
  end
endmodule

module resetter (mem_if.exp e);
  task e.reset_dev();
    @(posedge e.clk);
  endtask
endmodule

module mem_bfm_top (input logic clk, output logic done);
  for (genvar i = 0; i < 2; i++) begin : g
    mem_if #(.T(logic [15:0]), .AW(4)) bus (.clk);
    mem_dev u_dev (.m(bus.dev));
  end
  mem_if bus0 (.clk);
  mem_dev u_dev0 (.m(bus0));
  mem_host u_host (.m(bus0), .done);
  resetter u_rst (.e(bus0));
  logic [15:0] peek;
  assign peek = g[1].bus.rdata;
endmodule

// A monitor taking any interface through a generic port.
module bus_probe (interface bus, output logic seen_write);
  always_ff @(posedge bus.clk) seen_write <= bus.we;
endmodule

module mem_bfm_tb;
  logic clk = 1'b0;
  logic done, seen;
  always #5 clk = ~clk;
  mem_bfm_top u_top (.clk, .done);
  mem_if #(.T(logic [7:0]), .AW(6)) side (.clk);
  mem_dev u_side (.m(side.dev));
  bus_probe u_probe (.bus(side), .seen_write(seen));
  initial begin
    side.we = 1'b0;
    side.addr = '0;
    side.wdata = '0;
    wait (done);
    $display("peek %h, side seen %b", u_top.peek, seen);
    $finish;
  end
endmodule
