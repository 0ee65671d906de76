// Case and if qualifiers with every case kind, 'inside' items with ranges and '$',
// wildcard case items, and pattern-matching case with a guard.
module ciq_top (input logic [3:0] sel, input logic [7:0] val, output logic [2:0] y, z);
  typedef union tagged { void None; logic [7:0] Some; } opt_t;
  opt_t o;
  always_comb begin
    unique0 casez (sel)
      4'b1???: y = 3'd1;
      4'b01??: y = 3'd2;
    endcase
    priority casex (sel)
      4'bx1x1: y = 3'd3;
      default: y = 3'd0;
    endcase
    unique case (val) inside
      [0:15], 8'hff: y = 3'd4;
      [16:$]: y = 3'd5;
    endcase
    priority case (sel) inside
      4'b1?0?: y = 3'd6;
      default: ;
    endcase
    unique0 if (sel == 0) y = 3'd7;
    else if (sel == 1) y = 3'd1;
    priority if (val[0]) y = 3'd2;
    else y = 3'd3;
  end
  always_comb begin
    o = val[7] ? tagged Some (val) : tagged None;
    case (o) matches
      tagged Some .s &&& (s > 8'h80): z = 3'd1;
      tagged Some .s: z = s[2:0];
      tagged None: z = 3'd0;
    endcase
  end
endmodule
