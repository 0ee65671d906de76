// Bins over ranges open at either end, array bins of a fixed count over open ranges, value
// sets mixing singles and ranges given by parameters, and a wildcard bin array.
module cov_bors_top #(parameter int LO = 2, parameter int HI = 12) (input logic clk, input logic [3:0] v);
  covergroup cg_open @(posedge clk);
    coverpoint v {
      bins low = {[$:LO]};
      bins high = {[HI:$]};
      bins mid[3] = {[LO+1:HI-1]};
      bins picks = {LO, HI, [LO+2:LO+3]};
      wildcard bins odd[] = {4'b???1};
    }
  endgroup
  cg_open c = new;
endmodule
