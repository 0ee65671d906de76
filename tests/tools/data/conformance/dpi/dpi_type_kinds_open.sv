// DPI imports of pure, context, task and renamed forms with chandle, string, open-array
// (unpacked, multi-dimensional and packed), struct, byte, longint and shortreal arguments,
// and exports of functions and a task, one under another C name.
package dpi_tk_pkg;
  import "DPI-C" function int c_add(input int a, input int b);
  import "DPI-C" pure function real c_sqrt(input real x);
  import "DPI-C" context function void c_log(input string msg);
  import "DPI-C" context task c_wait(input int cycles);
  import "DPI-C" c_alias = function int c_orig_name(input int v);
  import "DPI-C" function chandle c_open(input string path);
  import "DPI-C" function void c_close(input chandle h);
  import "DPI-C" function void c_fill(output bit [7:0] buf_o [], input int n);
  import "DPI-C" function int c_sum_open(input int vals [], input int n);
  import "DPI-C" function void c_matrix(inout logic [3:0] m [][]);
  import "DPI-C" function void c_packed_open(input bit [] p);
  import "DPI-C" function byte unsigned c_byte(input byte unsigned b);
  import "DPI-C" function longint c_wide(input longint a, input shortint s, input shortreal f);
  import "DPI-C" function void c_struct(input struct packed { bit [3:0] a; bit [3:0] b; } s);
  import "DPI-C" function string c_name(int id);
  import "DPI-C" function bit c_flag(bit x);
  import "DPI-C" function logic c_logic(input logic [15:0] v, output logic [15:0] w, inout int io);
  import "DPI-C" function void c_noargs();
endpackage

module dpi_tk_top;
  import dpi_tk_pkg::*;
  export "DPI-C" function sv_square;
  export "DPI-C" sv_alias = function sv_cube;
  export "DPI-C" task sv_delay;
  function int sv_square(int x); return x * x; endfunction
  function int sv_cube(int x); return x * x * x; endfunction
  task sv_delay(input int n); #(n); endtask
  chandle h;
  bit [7:0] bytes [];
  int vals [4] = '{1, 2, 3, 4};
  logic [3:0] mat [2][2];
  logic [15:0] w;
  int io, r;
  initial begin
    r = c_add(1, 2) + c_orig_name(3);
    void'(c_sqrt(2.0));
    c_log("start");
    c_wait(2);
    h = c_open("f.bin");
    if (h != null) c_close(h);
    bytes = new [4];
    c_fill(bytes, 4);
    r = c_sum_open(vals, 4);
    c_matrix(mat);
    c_packed_open(8'hA5);
    r = c_byte(8'd3) + c_wide(64'd1, 16'd2, 1.5);
    c_struct(8'h12);
    $display("%s %b", c_name(1), c_flag(1'b1));
    w[0] = c_logic(16'hFFFF, w, io);
    c_noargs();
  end
endmodule
