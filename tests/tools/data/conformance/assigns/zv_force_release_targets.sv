// force and release of nets, variables, bit and part selects of nets and whole variables,
// procedural assign and deassign, and forces through hierarchical names.
module zv_frt_sub (input logic i, output logic o);
  assign o = i;
endmodule

module zv_frt_top;
  wire [3:0] n = 4'h0;
  logic [3:0] v;
  logic r;
  logic src = 0, dst;
  zv_frt_sub u (.i(src), .o(dst));
  initial begin
    force n = 4'hf;
    force n[1] = 1'b0;
    force n[3:2] = 2'b01;
    force v = n;
    force u.o = 1'b1;
    #1 release n[1];
    release n[3:2];
    release n;
    release v;
    release u.o;
    assign r = src;
    #1 deassign r;
    force r = 1'b1;
    release r;
  end
endmodule
