pkx_unit_types.sv
pkx_base_pkg.sv
pkx_cmd_pkg.sv
pkx_all_pkg.sv
pkx_list.sv
pkx_node.sv
pkx_lane.sv
pkx_top.sv
