// nettype declarations with resolution functions: a real sum, a packed struct resolved
// member by member, a nettype of another nettype, and the function in a package.
package zw_n2_pkg;
  typedef struct packed { logic [7:0] level; logic on; } drive_t;
  function automatic drive_t resolve_drive(input drive_t d []);
    resolve_drive = '0;
    foreach (d[i]) begin
      if (d[i].level > resolve_drive.level) resolve_drive.level = d[i].level;
      resolve_drive.on |= d[i].on;
    end
  endfunction
  nettype drive_t drive_net with resolve_drive;
endpackage
module zw_n2_top;
  function automatic real sum_all(input real r []);
    sum_all = 0.0;
    foreach (r[i]) sum_all += r[i];
  endfunction
  nettype real wreal_t with sum_all;
  nettype wreal_t wreal_alias_t;
  wreal_t node;
  wreal_alias_t other;
  zw_n2_pkg::drive_net line;
  assign node = 1.5;
  assign node = 2.0;
  assign line = '{level: 8'd3, on: 1'b1};
endmodule
