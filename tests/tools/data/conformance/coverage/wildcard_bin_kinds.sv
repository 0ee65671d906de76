// mode: sv2009
// Wildcard bins with x, z and ? digits, arrays of wildcard bins, wildcard ignore and illegal bins and wildcard transitions.
module ze_wildcard_kinds (input logic clk, input logic [3:0] v);
  covergroup cg @(posedge clk);
    coverpoint v {
      wildcard bins hi_x = {4'b1xxx};
      wildcard bins lo_z = {4'b0zz1};
      wildcard bins pairs[] = {4'b00??, 4'b11??};
      wildcard ignore_bins skip = {4'b?111};
      wildcard illegal_bins bad = {4'b0110};
      wildcard bins walk = (4'b000? => 4'b001? => 4'b01??);
    }
  endgroup
  cg g = new;
endmodule
