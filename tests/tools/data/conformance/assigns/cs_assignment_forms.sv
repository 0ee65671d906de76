// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c10_assign_patterns_m; typedef struct { int a; logic [3:0] b; } s_t; s_t s; int arr [3]; initial begin s = '{a: 1, b: 4'h2}; s = '{int: 0, default: '1}; arr = '{3{1}}; s = s_t'{1, 2}; {s.a, s.b} = {32'd1, 4'd2}; end endmodule

module c10_assigns_m; wire [3:0] w; logic [3:0] v; assign #(1,2) w = 4'h1; wire #3 x = 1'b0; initial begin v = 1; v <= #1 2; v <= @(w) 3; v = repeat (2) @(w) 4; v += 1; v -= 1; v *= 2; v /= 2; v %= 3; v &= 1; v |= 1; v ^= 1; v <<= 1; v >>= 1; v <<<= 1; v >>>= 1; end endmodule

module c10_force_release_m; wire w; logic v; initial begin force w = 1; release w; force v = 0; release v; assign v = 1; deassign v; end endmodule

module c10_lhs_concat_m; logic [3:0] a, b; logic c; initial {c, a} = 5'h1f; assign {b} = 4'h0; endmodule

module c10_net_decl_assign_m; wire a = 1'b1, b = a; tri logic [1:0] c = 2'b01; endmodule

module c10_streaming_m; logic [31:0] a; byte b[4]; logic [7:0] c; initial begin a = {<<8{a}}; a = {>>{b}}; {>>{b}} = a; c = {<<{c}}; a = {<<byte{b}}; end endmodule
