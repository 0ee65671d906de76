// hdlx2: -m v2001
// $cast is a SystemVerilog system task.
module ss_calls_v2001(input a);
  integer i;
  initial $cast(i, a);
endmodule
