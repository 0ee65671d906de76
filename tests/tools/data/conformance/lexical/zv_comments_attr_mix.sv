// Comments inside attribute instances, between a literal's size and base, in port lists and
// selects, line comments after backslash-continued strings, and block comments with stars.
module zv_cam_top (
  input logic /* in */ a, // trailing
  output logic [3:0] /***/ y
);
  (* keep /* inside */ = 1, note = "a // not a comment" *) logic k;
  logic [7:0] v;
  assign y = {4 /* size */ {a}};
  initial begin
    v = 8 /* gap */ 'h /* gap */ 5a;
    v[ /* sel */ 3 : 0 ] = 4'b1010; /* **/ k = v[0];
    $display("line one \
continues"); // after
    /*** stars ***/ $display("%h", v);
  end
endmodule
