// Event controls whose star is set off by a space on one side only, and attributed
// null statements opening a block.
module evs_top (input logic a, b);
  logic y, z;
  always @( *) y = a & b;
  always @(* ) z = a ^ b;
  initial begin
    (* first *) ;
    (* second = 2 *) ;
  end
endmodule
