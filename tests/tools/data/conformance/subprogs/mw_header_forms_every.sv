// Function and task headers of every form: old-style items with directions declared in the
// body, ANSI lists with directions inherited from the previous formal, static and automatic
// lifetimes, implicit, void, signed, ranged, typed, struct, enum, array-typed and class
// return types, and end labels.
package mw_hf_pkg;
  typedef struct packed { logic [3:0] hi, lo; } nib_t;
  typedef enum logic [1:0] { IDLE, RUN, DONE } st_t;
  typedef logic [7:0] bytes4_t [4];
  class box;
    int v;
  endclass
endpackage

module mw_header_forms_every;
  import mw_hf_pkg::*;
  function [7:0] old_style;
    input [3:0] a;
    input [3:0] b;
    old_style = {a, b};
  endfunction
  function signed [7:0] signed_range(input [7:0] x);
    return x;
  endfunction
  function integer int_kind(input integer x, y);
    int_kind = x + y;
  endfunction
  function real real_kind(real x);
    return x * 2.0;
  endfunction
  function automatic nib_t swap(nib_t n);
    return '{hi: n.lo, lo: n.hi};
  endfunction : swap
  function static st_t next(st_t s);
    return s == DONE ? IDLE : st_t'(s + 1);
  endfunction
  function bytes4_t spread(logic [7:0] b);
    return '{b, b, b, b};
  endfunction
  function box make(int v);
    box r = new;
    r.v = v;
    return r;
  endfunction
  function void show(string s, int n = 0);
    $display("%s %0d", s, n);
  endfunction
  function logic unsigned [3:0] uns(logic [3:0] x);
    return x;
  endfunction
  function int unsigned count(input logic [7:0] x, output int ones, inout int calls);
    calls++;
    ones = $countones(x);
    return ones;
  endfunction
  task old_task;
    input a;
    output b;
    inout [1:0] c;
    begin
      b = a;
      c = ~c;
    end
  endtask
  task automatic ansi_task(input int a, b, output int s, d);
    s = a + b;
    d = a - b;
  endtask : ansi_task
  task static bare;
    $display("bare");
  endtask
  initial begin
    int s, d, ones, calls;
    logic bo;
    logic [1:0] c = 2'b01;
    box h;
    show("x", int_kind(1, 2));
    show("y");
    void'(real_kind(1.5));
    void'(count(8'hf0, ones, calls));
    old_task(1'b1, bo, c);
    ansi_task(3, 4, s, d);
    bare;
    h = make(old_style(4'h1, 4'h2));
    begin bytes4_t w4 = spread(8'h1); show("z", w4[2] + swap(8'h12) + next(RUN) + uns(4'h3) + signed_range(8'hff)); end
  end
endmodule
