// randc enums and narrow vectors, and std::randomize over module variables with an inline constraint naming them.
module ze_randc_enum;
  typedef enum bit [1:0] { N, E, S, W } dir_e;
  class walk_c;
    randc dir_e d;
    randc bit [2:0] step;
    constraint no_w { d != W; }
  endclass
  walk_c w = new;
  dir_e heading;
  bit [7:0] dst;
  initial begin
    repeat (3) void'(w.randomize());
    if (std::randomize(heading, dst) with { heading != w.d; dst inside {[1:10]}; dst % 2 == 0; }) ;
  end
endmodule
