// Clocking blocks reached through arrays of virtual interfaces and interface instances, inout
// clocking signals read and driven, and clocking events waited on through a handle.
interface za_lane_if (input logic clk);
  wire [7:0] pad;
  logic sel;
  clocking za_lcb @(posedge clk);
    default input #1step output #0;
    inout pad;
    output sel;
  endclocking
endinterface
class za_lane_ctl;
  virtual za_lane_if lanes [2];
  task drive_all(logic [7:0] v);
    foreach (lanes[i]) begin
      lanes[i].za_lcb.sel <= 1'b1;
      lanes[i].za_lcb.pad <= v ^ lanes[i].za_lcb.pad;
    end
    @(lanes[0].za_lcb);
    lanes[1].za_lcb.pad <= 'z;
  endtask
endclass
module za_clk_vif_array_inout (input logic clk);
  za_lane_if u_lane [2] (clk);
  za_lane_ctl ctl;
  initial begin
    ctl = new;
    ctl.lanes[0] = u_lane[0];
    ctl.lanes[1] = u_lane[1];
    ctl.drive_all(8'h3c);
    @(u_lane[1].za_lcb) u_lane[1].za_lcb.sel <= 1'b0;
  end
endmodule
