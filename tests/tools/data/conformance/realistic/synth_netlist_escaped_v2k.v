// A post-synthesis netlist as synthesis tools write it out: escaped identifiers carrying the
// flattened hierarchy and bus bits (`\u_core/cnt_reg[3] `), cell instances with named pin
// connections to escaped nets, constant nets, assign statements joining escaped bits into a
// bus, a small behavioural library of the cells it uses, and an `ifdef` guarding the cell
// models so that a vendor library can be compiled instead.
`ifndef USE_VENDOR_CELLS
module NL_INV (A, Y);
    input A;
    output Y;
    assign Y = ~A;
endmodule

module NL_NAND2 (A, B, Y);
    input A, B;
    output Y;
    assign Y = ~(A & B);
endmodule

module NL_XOR2 (A, B, Y);
    input A, B;
    output Y;
    assign Y = A ^ B;
endmodule

module NL_AOI21 (A0, A1, B0, Y);
    input A0, A1, B0;
    output Y;
    assign Y = ~((A0 & A1) | B0);
endmodule

module NL_MUX2 (A, B, S, Y);
    input A, B, S;
    output Y;
    assign Y = S ? B : A;
endmodule

module NL_DFFR (D, CK, RN, Q, QN);
    input D, CK, RN;
    output Q, QN;
    reg q;
    always @(posedge CK or negedge RN)
        if (!RN) q <= 1'b0;
        else q <= D;
    assign Q = q;
    assign QN = ~q;
endmodule

module NL_TIEHI (Y);
    output Y;
    assign Y = 1'b1;
endmodule

module NL_TIELO (Y);
    output Y;
    assign Y = 1'b0;
endmodule
`endif

module counter4_netlist (clk, rst_n, en, load, d, q, carry);
    input clk, rst_n, en, load;
    input [3:0] d;
    output [3:0] q;
    output carry;

    wire \u_core/cnt_reg[0] , \u_core/cnt_reg[1] , \u_core/cnt_reg[2] , \u_core/cnt_reg[3] ;
    wire \u_core/cnt_reg[0]/QN , \u_core/cnt_reg[1]/QN , \u_core/cnt_reg[2]/QN , \u_core/cnt_reg[3]/QN ;
    wire \u_core/n_0 , \u_core/n_1 , \u_core/n_2 , \u_core/n_3 , \u_core/n_4 , \u_core/n_5 ;
    wire \u_core/nxt[0] , \u_core/nxt[1] , \u_core/nxt[2] , \u_core/nxt[3] ;
    wire \u_core/sum[0] , \u_core/sum[1] , \u_core/sum[2] , \u_core/sum[3] ;
    wire \u_core/c[1] , \u_core/c[2] , \u_core/c[3] ;
    wire logic_1, logic_0;
    wire \en$buf ;

    NL_TIEHI \tie_hi$1  (.Y(logic_1));
    NL_TIELO \tie_lo$1  (.Y(logic_0));
    NL_MUX2 \u_core/en_buf  (.A(logic_0), .B(logic_1), .S(en), .Y(\en$buf ));

    // Half adders of the increment.
    NL_XOR2 \u_core/add_0/x  (.A(\u_core/cnt_reg[0] ), .B(\en$buf ), .Y(\u_core/sum[0] ));
    NL_NAND2 \u_core/add_0/a (.A(\u_core/cnt_reg[0] ), .B(\en$buf ), .Y(\u_core/n_0 ));
    NL_INV \u_core/add_0/i   (.A(\u_core/n_0 ), .Y(\u_core/c[1] ));
    NL_XOR2 \u_core/add_1/x  (.A(\u_core/cnt_reg[1] ), .B(\u_core/c[1] ), .Y(\u_core/sum[1] ));
    NL_NAND2 \u_core/add_1/a (.A(\u_core/cnt_reg[1] ), .B(\u_core/c[1] ), .Y(\u_core/n_1 ));
    NL_INV \u_core/add_1/i   (.A(\u_core/n_1 ), .Y(\u_core/c[2] ));
    NL_XOR2 \u_core/add_2/x  (.A(\u_core/cnt_reg[2] ), .B(\u_core/c[2] ), .Y(\u_core/sum[2] ));
    NL_NAND2 \u_core/add_2/a (.A(\u_core/cnt_reg[2] ), .B(\u_core/c[2] ), .Y(\u_core/n_2 ));
    NL_INV \u_core/add_2/i   (.A(\u_core/n_2 ), .Y(\u_core/c[3] ));
    NL_XOR2 \u_core/add_3/x  (.A(\u_core/cnt_reg[3] ), .B(\u_core/c[3] ), .Y(\u_core/sum[3] ));
    NL_AOI21 \u_core/carry_g (.A0(\u_core/cnt_reg[3] ), .A1(\u_core/c[3] ), .B0(logic_0), .Y(\u_core/n_3 ));
    NL_INV \u_core/carry_i   (.A(\u_core/n_3 ), .Y(carry));

    // Load has priority over the increment.
    NL_MUX2 \u_core/ld_0  (.A(\u_core/sum[0] ), .B(d[0]), .S(load), .Y(\u_core/nxt[0] ));
    NL_MUX2 \u_core/ld_1  (.A(\u_core/sum[1] ), .B(d[1]), .S(load), .Y(\u_core/nxt[1] ));
    NL_MUX2 \u_core/ld_2  (.A(\u_core/sum[2] ), .B(d[2]), .S(load), .Y(\u_core/nxt[2] ));
    NL_MUX2 \u_core/ld_3  (.A(\u_core/sum[3] ), .B(d[3]), .S(load), .Y(\u_core/nxt[3] ));

    NL_DFFR \u_core/cnt_reg[0]_inst  (.D(\u_core/nxt[0] ), .CK(clk), .RN(rst_n), .Q(\u_core/cnt_reg[0] ),
                                      .QN(\u_core/cnt_reg[0]/QN ));
    NL_DFFR \u_core/cnt_reg[1]_inst  (.D(\u_core/nxt[1] ), .CK(clk), .RN(rst_n), .Q(\u_core/cnt_reg[1] ),
                                      .QN(\u_core/cnt_reg[1]/QN ));
    NL_DFFR \u_core/cnt_reg[2]_inst  (.D(\u_core/nxt[2] ), .CK(clk), .RN(rst_n), .Q(\u_core/cnt_reg[2] ),
                                      .QN(\u_core/cnt_reg[2]/QN ));
    NL_DFFR \u_core/cnt_reg[3]_inst  (.D(\u_core/nxt[3] ), .CK(clk), .RN(rst_n), .Q(\u_core/cnt_reg[3] ),
                                      .QN(\u_core/cnt_reg[3]/QN ));

    assign q = {\u_core/cnt_reg[3] , \u_core/cnt_reg[2] , \u_core/cnt_reg[1] , \u_core/cnt_reg[0] };
    assign \u_core/n_4  = \u_core/cnt_reg[0]/QN  & \u_core/cnt_reg[1]/QN ;
    assign \u_core/n_5  = \u_core/n_4  & \u_core/cnt_reg[2]/QN  & \u_core/cnt_reg[3]/QN ;
endmodule

// A second netlist instantiating the first, with ports connected by order and one escaped
// port name on the wrapper.
module counter_pair_netlist (clk, rst_n, en, \load_a , \load_b , d, qa, qb, \carry[1] , \carry[0] );
    input clk, rst_n, en, \load_a , \load_b ;
    input [3:0] d;
    output [3:0] qa, qb;
    output \carry[1] , \carry[0] ;
    wire \inst_b/en ;

    counter4_netlist \inst_a  (clk, rst_n, en, \load_a , d, qa, \carry[0] );
    NL_AOI21 \inst_b/en_g  (.A0(en), .A1(\carry[0] ), .B0(1'b0), .Y(\inst_b/en_n ));
    NL_INV \inst_b/en_i  (.A(\inst_b/en_n ), .Y(\inst_b/en ));
    counter4_netlist \inst_b  (.clk(clk), .rst_n(rst_n), .en(\inst_b/en ), .load(\load_b ), .d(~d), .q(qb),
                               .carry(\carry[1] ));
endmodule
