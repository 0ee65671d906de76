// An unpacked dimension given by its size counts elements: a literal size below 1 is an error
// wherever the dimension stands. Ranges, queues, associative indexes and sequence repetitions
// written with the same brackets are not sizes.
module us_clean;
  logic one [1], grid [2][3], span [0:0];
  int q [$], by_name [string];
  logic c;
  sequence s; @(posedge c) c [*0] ##1 c [=0] ##1 c [->1]; endsequence
endmodule

module us_variable;
  logic a [0];
endmodule
module us_port(input logic p [0]);
endmodule
module us_member;
  typedef struct { int f [0]; } s_t;
endmodule
module us_property;
  class c; int g [0]; endclass
endmodule
module us_argument;
  function void fn(int h [0]); endfunction
endmodule
module us_block;
  initial begin int k [2][0]; end
endmodule
