// inside with single values, ranges with $ at either end, tolerance ranges, unpacked arrays as
// sets, wildcard patterns and in conditions, case items and continuous assignments.
module ex_inside_all (input logic [7:0] v, output logic hit);
  int set [3] = '{1, 4, 9};
  int q [$] = {2, 3};
  real r;
  assign hit = v inside {[0:3], 8'hf?, [250:$]};
  initial begin
    if (v inside {1, 2, [10:20]}) r = 0.0;
    if (v inside {[$:5], set, q}) r = 1.0;
    if (r inside {[1.0:2.0]}) r = 2.0;
    if (!(v inside {8'b1???_0000})) r = 3.0;
    if ((v + 1) inside {v, v + 1}) r = 4.0;
    case (v) inside
      [0:9], 20: r = 0.5;
      set: r = 1.5;
      default: r = 2.5;
    endcase
  end
endmodule
