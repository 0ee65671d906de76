// The forms of macro definition and use: a constant width, a delay argument, defaults taken
// by empty and missing actuals, nested uses as actuals, stringified text holding escaped
// quotes, pasted names, a stringified include path, and empty actuals in a display.
`define zx_wordsize 8
`define zx_var_nand(dly) nand #dly
`define zx_d1(a = 5, b = "B", c) $display(a,,b,,c);
`define zx_d2(a = 5, b, c = "C") $display(a,,b,,c);
`define zx_d3(a = 5, b = 0, c = "C") $display(a,,b,,c);
`define zx_max(a, b)((a) > (b) ? (a) : (b))
`define zx_top(a, b) a + b
`define zx_msg(x, y) `"x: `\`"y`\`"`"
`define zx_append(f) f``_master
`define zx_home(filename) `"nqi/filename`"
`define zx_show(x, y) initial $display("start", x , y, "end");

module zx_define_examples (input wire zx_n10, zx_n11, output wire zx_q21);
  logic [1:`zx_wordsize] zx_data;
  int zx_n, zx_p = 1, zx_q = 2, zx_r = 3, zx_s = 4, zx_b = 5, zx_a = 6;
  logic zx_clock_master;
  wire [3:0] a = 4'h5;  // the included header reads it
  `zx_var_nand(2) zx_g121 (zx_q21, zx_n10, zx_n11);
  `include `zx_home(nqi_inner.vh)

  initial begin
    `zx_d1( , 2, 3)
    `zx_d1(1, , 3)
    `zx_d1( , 2, )
    `zx_d2(1, , 3)
    `zx_d2( , 2, )
    `zx_d2( , 2)
    `zx_d3(1)
    `zx_d3()
    zx_n = `zx_max(zx_p + zx_q, zx_r + zx_s);
    zx_n = `zx_top(`zx_top(zx_b, 1), `zx_top(42, zx_a));
    $display(`zx_msg(left side, right side));
    `zx_append(zx_clock) = 1'b1;
    zx_data = {`zx_wordsize{1'b1}};
  end

  `zx_show("msg1" , "msg2")
  `zx_show( " msg1", )
  `zx_show(, "msg2 ")
  `zx_show(,)
  `zx_show( , )
endmodule
