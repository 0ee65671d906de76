// Verification constructs: classes with constraints, checkers, programs, DPI, lets,
// nettypes, aliases, tagged unions, pattern matching and streaming.
`timescale 1ns / 1ps
package vpkg;
  typedef enum logic [1:0] {IDLE, RUN, DONE} state_t;
  parameter int W = 8;
  export *::*;
endpackage

package epkg;
  import vpkg::*;
  export vpkg::W;
endpackage

import "DPI-C" function int c_add(input int a, input int b);
import "DPI-C" task c_wait(input int n);
export "DPI-C" function sv_add;
function int sv_add(input int a, input int b);
  return a + b;
endfunction

class packet;
  rand bit [7:0] len;
  rand bit [7:0] data [];
  rand bit [3:0] kind;
  int q [$];
  constraint c_len { len inside {[1:16]}; len dist {1 := 2, [2:16] :/ 8}; }
  constraint c_data { data.size() == len; foreach (data[i]) data[i] < 8'd200; }
  constraint c_order { solve len before data; }
  constraint c_kind { if (len > 4) kind == 1; else kind == 2; }
  function new();
    len = 0;
  endfunction
  function int total();
    return q.sum() with (item * 2);
  endfunction
  function packet clone();
    packet p = new;
    p = null;
    return p;
  endfunction
endclass

checker ck_req(logic clk, logic req, logic gnt);
  assert property (@(posedge clk) req |-> ##[1:3] gnt);
endchecker

program prog(input logic clk);
  initial begin
    packet p;
    p = new;
    void'(p.randomize() with { len == 4; });
    @(posedge clk);
  end
endprogram

module verif_top(input logic clk, input logic [7:0] a, output logic [7:0] y);
  timeunit 1ns;
  timeprecision 1ps;
  typedef union tagged { void Invalid; int Valid; } maybe_t;
  nettype logic [7:0] bus_t;
  wire [7:0] w1, w2;
  alias w1 = w2;
  let max2(x, z) = (x > z) ? x : z;
  maybe_t m;
  logic [15:0] s;
  int arr [4];
  int vals [$];
  ck_req u_ck(clk, a[0], a[1]);
  always_comb begin
    y = max2(a, 8'd3);
    s = {<<8{a, y}};
    arr = '{default: 0};
    arr = '{4{1}};
    vals = vals[1:$];
    y = type(a)'(a + 1);
    y = 8'(a);
  end
  always @(posedge clk) begin
    m = tagged Valid 5;
    case (m) matches
      tagged Invalid: y <= 0;
      tagged Valid .v: y <= v;
    endcase
    if (m matches tagged Valid .n &&& n > 2) y <= 1;
    #1ns;
  end
  initial begin
    wait_order(a[0], a[1]) else $display("out of order");
  end
endmodule

bind verif_top ck_req u_bound(clk, a[2], a[3]);

// Type parameters of classes and interfaces, ports of a modport named apart from their
// expressions, constraints inline in expressions, built-in methods called unqualified and
// subprograms without statements.
interface tif #(type D = bit) ();
  D data, copy;
  modport mp (input .in(data), output .out(copy));
endinterface
class holder #(type E = int, int M = 1);
  rand E item;
  function void reseed();
    void'(randomize());
    srandom(M);
  endfunction
  function void nothing();
  endfunction
  task idle;
  endtask
endclass
module holder_top;
  holder #(logic [3:0], 2) h;
  holder #(.E(bit [2:0])) h2;
  tif #(.D(logic [3:0])) bus ();
  int ok;
  initial begin
    h = new;
    ok = h.randomize() with { item < 4; };
    if (h.randomize() with (item) { item > 1; }) ok = 1;
  end
endmodule
