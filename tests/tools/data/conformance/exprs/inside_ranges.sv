// The inside operator with values, ranges with $, unpacked arrays and queues as its set.
module ex_inside_ranges;
  int v = 7;
  int set [3] = '{1, 2, 3};
  int q [$] = '{10, 20};
  logic [3:0] n = 4'b1x01;
  bit t;
  initial begin
    t = v inside {1, [5:9]};
    t = v inside {[$:0], [100:$]};
    t = v inside {set, q};
    t = n inside {4'b1?01, 4'b0000};
    t = !(v inside {set});
    case (v) inside
      [0:3]: t = 0;
      set, 7: t = 1;
      default: t = 0;
    endcase
  end
endmodule
