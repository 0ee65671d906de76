// hdlx2: -m sv2017 --set veri_max_array_size=4 --var-usage=static
// The bound on declared dimensions follows veri_max_array_size: with 4, sixteen elements
// are the most a dimension may hold, whichever way its bounds run.
module s37_limit_clean;
  logic [15:0] word;
  int mem [16];
  bit down [0:15];
endmodule
module neg_s37_declared_ranges_limit;
  logic [16:0] word;
  int mem [17];
  bit up [-1:15];
endmodule
