// Formals and their binding: formals without direction or type taking input logic, packed
// formals followed by an unpacked one inheriting the type, outputs with defaults naming
// module variables, defaults before formals without one, named binding of every
// combination (empty names take the default, position then name), a call of a function
// whose formals all have defaults without parentheses, a function starting a background
// process, reference formals to fixed and dynamic arrays, and a static method of a
// parameterised class used as a parameterised function.
class mw_fdb_codec #(parameter int W = 4);
  static function logic [$clog2(W)-1:0] enc(logic [W-1:0] d);
    for (int i = 0; i < W; i++) if (d[i]) return i;
    return 0;
  endfunction
endclass

module mw_formal_defaults_binding;
  logic a, w;
  int r;
  task split_task(a, b, output logic [15:0] u, v);
    u = a;
    v = b;
  endtask
  function [3:0][7:0] mix(input [3:0][7:0] a, b [3:0]);
    return a ^ b[0];
  endfunction
  task out_default(output o = a);
    o = 1;
  endtask : out_default
  task two(o, b = w);
  endtask
  task read(int j = 0, int k, int data = 1);
  endtask
  function int fun(int j = 1, string s = "no");
    return j + s.len();
  endfunction
  function automatic int background(int x);
    fork
      #1 r = x;
    join_none
    return x;
  endfunction
  function automatic byte crc(ref byte packet [16:1]);
    crc = 0;
    for (int j = 1; j <= 16; j++) crc ^= packet[j];
  endfunction
  task automatic show(const ref byte data []);
    for (int j = 0; j < data.size; j++) $display(data[j]);
  endtask
  logic [15:0] u, v;
  logic [3:0][7:0] p, q [3:0];
  logic [7:0] d;
  logic [2:0] e;
  byte pk [16:1];
  byte dd [];
  assign e = mw_fdb_codec#(8)::enc(d);
  initial begin
    int x;
    split_task(1, 0, u, v);
    p = mix(p, q);
    out_default();
    out_default(w);
    two(a);
    two(a, );
    read(, 5);
    read(2, 5);
    read(, 5, );
    read(, 5, 7);
    read(1, 5, 2);
    x = fun(.j(2), .s("yes"));
    x = fun(.s("yes"));
    x = fun(, "yes");
    x = fun(.j(2));
    x = fun(.s("yes"), .j(2));
    x = fun(.s(), .j());
    x = fun(2);
    x = fun();
    x = fun(2, .s("yes"));
    x = fun;
    x = background(1) + crc(pk);
    show(dd);
  end
endmodule
