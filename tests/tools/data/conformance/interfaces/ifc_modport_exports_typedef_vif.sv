// Modport expressions of a constant and a literal, modports exporting tasks a module defines
// by port.task with and without formals, an extern forkjoin task over two slaves, a task of
// the compilation unit driving a clocking block through a typedef of a virtual interface,
// and a type, a parameter and enum literals taken through a generic interface port.
interface k45lm_I;
  logic [7:0] r;
  const int x = 1;
  bit R;
  modport A (output .P(r[3:0]), input .Q(x), R);
  modport B (output .P(r[7:4]), input .Q(2), R);
endinterface
module k45lm_useA (k45lm_I.A p); assign p.P = 4'(p.Q); endmodule
module k45lm_useB (k45lm_I.B p); initial p.P = 4'(p.Q) + 4'(p.R); endmodule
interface k45lm_bus (input logic clk);
  logic req, gnt;
  logic [7:0] addr, data;
  logic [1:0] mode;
  logic start, rdy;
  modport slave (input req, addr, mode, start, clk, output gnt, rdy, ref data, export Read, Write, export countSlaves);
  modport master (input gnt, rdy, clk, output req, addr, mode, start, ref data,
                  import task Read(input logic [7:0] raddr), task Write(input logic [7:0] waddr));
  extern forkjoin task countSlaves();
  extern task Read(input logic [7:0] raddr);
  extern task Write(input logic [7:0] waddr);
endinterface
module k45lm_mem #(parameter int minaddr = 0, maxaddr = 0) (interface a);
  logic avail = 1;
  logic [7:0] mem [255:0];
  task a.countSlaves();
    $display("mem: %m");
  endtask
  task a.Read(input logic [7:0] raddr);
    if (raddr >= minaddr && raddr <= maxaddr) begin
      avail = 0;
      #10 a.data = mem[raddr];
      avail = 1;
    end
  endtask
  task a.Write(input logic [7:0] waddr);
    if (waddr >= minaddr && waddr <= maxaddr) mem[waddr] = a.data;
  endtask
endmodule
module k45lm_cpu (k45lm_bus.master b);
  initial begin
    b.Read(8'h10);
    b.Write(8'h20);
  end
endmodule
module k45lm_top;
  logic clk;
  k45lm_bus sb (clk);
  k45lm_mem #(0, 127) m1 (sb.slave);
  k45lm_mem #(128, 255) m2 (sb.slave);
  k45lm_cpu c (sb.master);
  k45lm_I ii ();
  k45lm_useA ua (ii.A);
  k45lm_useB ub (ii.B);
endmodule
interface k45lm_sync (input logic clk);
  wire a, b, c;
  clocking sb @(posedge clk);
    input a;
    output b;
    inout c;
  endclocking
endinterface
typedef virtual k45lm_sync k45lm_VI;
task k45lm_do_it (k45lm_VI v);
  if (v.sb.a == 1) v.sb.b <= 0;
  else v.sb.c <= ##1 1;
endtask
interface k45lm_ebus;
  integer I;
  typedef enum {Y, N} choice;
  choice Q;
  localparam True = 1;
  modport slave (input Q);
endinterface
module k45lm_etop;
  k45lm_ebus ebus ();
  k45lm_esub s1 (ebus.slave);
endmodule
module k45lm_esub (interface.slave i);
  typedef i.choice yes_no;
  yes_no P;
  assign P = i.Q;
  initial k45lm_etop.ebus.Q = i.True ? i.Y : i.N;
endmodule
