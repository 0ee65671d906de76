// SystemVerilog 2009-2017 features as they turn up in synthesisable RTL: let shorthands in a
// package and in a module, $bits and $size of types and of typedef'd arrays, the streaming
// operators in both directions with slice sizes given by types, inside with ranges and arrays,
// packed unions of structs, arrays of packed structs, parameter type with a default derived
// from another parameter, array reduction and locator methods in functions, foreach over
// several dimensions, return, break and continue, automatic tasks with outputs, const
// variables, localparam arrays given by assignment patterns with index and default keys.
package feat_pkg;
    typedef enum logic [2:0] { OP_NOP, OP_ADD, OP_SUB, OP_SHL, OP_CMP, OP_SWAP, OP_POP } op_e;

    typedef struct packed {
        logic [3:0] hi;
        logic [3:0] lo;
    } nibbles_t;

    typedef union packed {
        logic [7:0] raw;
        nibbles_t   nib;
        struct packed { logic sign; logic [6:0] mag; } sm;
    } byte_u;

    typedef struct packed {
        op_e        op;
        logic [4:0] dst;
        byte_u      imm;
    } uop_t;

    localparam int unsigned UOP_BITS = $bits(uop_t);
    localparam int unsigned NUM_LANES = 4;
    typedef uop_t [NUM_LANES-1:0] bundle_t;

    let max(a, b) = (a > b) ? a : b;
    let in_window(v, lo, hi) = (v inside {[lo:hi]});
    let is_arith(o) = o inside {OP_ADD, OP_SUB, OP_CMP};

    localparam byte_u RESET_IMM = 8'h80;
    localparam logic [7:0] WEIGHTS [0:NUM_LANES-1] = '{0: 8'd1, 3: 8'd8, default: 8'd4};
    localparam int PRIME_TABLE [8] = '{2, 3, 5, 7, 11, 13, 17, 19};

    function automatic int unsigned popcount(logic [31:0] v);
        int unsigned n = 0;
        foreach (v[i]) n += v[i];
        return n;
    endfunction

    // First index of a lane whose op matches; -1 when none does.
    function automatic int first_lane(bundle_t b, op_e op);
        for (int i = 0; i < NUM_LANES; i++) begin
            if (b[i].op == OP_NOP) continue;
            if (b[i].op == op) return i;
        end
        return -1;
    endfunction

    function automatic int sum_weights(input logic [NUM_LANES-1:0] mask);
        int total = 0;
        for (int i = 0; i < NUM_LANES; i++) begin
            if (!mask[i]) continue;
            total += WEIGHTS[i];
            if (total > 16) break;
        end
        return total;
    endfunction
endpackage

module feat_lane_alu
    import feat_pkg::*;
#(
    parameter int  W = 8,
    parameter type data_t = logic [W-1:0],
    parameter data_t INIT = '0
) (
    input  logic  clk,
    input  logic  rst_n,
    input  uop_t  uop,
    input  data_t a,
    input  data_t b,
    output data_t y,
    output logic  flag
);
    const int unsigned ShiftMax = $bits(data_t) - 1;
    data_t acc;
    let sat_add(x, z) = (x + z < x) ? {$bits(data_t){1'b1}} : x + z;

    always_comb begin
        flag = 1'b0;
        unique case (uop.op)
            OP_ADD:  y = sat_add(a, b);
            OP_SUB:  y = a - b;
            OP_SHL:  y = a << (uop.imm.nib.lo > ShiftMax ? ShiftMax : uop.imm.nib.lo);
            OP_CMP:  begin y = acc; flag = a == b; end
            OP_SWAP: y = {<<8{a}};
            default: y = acc;
        endcase
        if (is_arith(uop.op) && uop.imm.sm.sign) flag = 1'b1;
    end

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) acc <= INIT;
        else if (uop.op != OP_NOP) acc <= y;
endmodule

module feat_top
    import feat_pkg::*;
(
    input  logic             clk,
    input  logic             rst_n,
    input  bundle_t          bundle,
    input  logic [31:0]      word,
    input  logic [63:0]      stream_in,
    output logic [63:0]      stream_out,
    output logic [7:0]       lane_y [NUM_LANES],
    output logic [NUM_LANES-1:0] lane_flag,
    output int               stats [3]
);
    typedef logic [7:0] octet_t;
    typedef octet_t octets_t [8];
    typedef logic [15:0] half_t;

    octets_t       bytes;
    half_t         halves [4];
    logic [7:0]    hist [NUM_LANES][2];
    int unsigned   ones;
    int            first_add;
    logic [3:0]    window_hits;

    // Bytes reversed, then regrouped into half-words reversed in their order.
    always_comb begin
        bytes = {<<octet_t{stream_in}};
        {>>{halves}} = {<<byte{stream_in}};
        stream_out = {<<16{halves}};
    end

    for (genvar l = 0; l < NUM_LANES; l++) begin : g_lane
        feat_lane_alu #(.W(8), .INIT(8'(WEIGHTS[l]))) u_alu (
            .clk, .rst_n, .uop(bundle[l]), .a(bundle[l].imm.raw), .b(octet_t'(l)),
            .y(lane_y[l]), .flag(lane_flag[l])
        );
    end

    always_comb begin
        ones = popcount(word);
        first_add = first_lane(bundle, OP_ADD);
        foreach (window_hits[i]) window_hits[i] = in_window(bundle[i].imm.raw, 8'h10, 8'h1f);
    end

    always_ff @(posedge clk or negedge rst_n) begin
        if (!rst_n) begin
            hist <= '{default: '{default: '0}};
            stats <= '{default: 0};
        end else begin
            foreach (hist[l, k])
                if (bundle[l].imm.raw[k]) hist[l][k] <= hist[l][k] + 1'b1;
            stats[0] <= max(int'(ones), stats[0]);
            stats[1] <= sum_weights(lane_flag);
            stats[2] <= first_add;
        end
    end

    // Array methods over the per-lane results.
    function automatic int busiest(input logic [7:0] h [NUM_LANES][2]);
        int counts [NUM_LANES];
        int best [$], top [$];
        foreach (counts[l]) counts[l] = h[l][0] + h[l][1];
        top = counts.max();
        best = counts.find_first_index(x) with (x == top[0]);
        return best.size() ? best[0] : -1;
    endfunction

    task automatic drain(input int n, output int left);
        left = n;
        while (left > 0) begin
            @(posedge clk);
            left--;
        end
    endtask

    initial begin : sanity
        int left;
        assert ($bits(bundle_t) == NUM_LANES * UOP_BITS);
        assert ($size(PRIME_TABLE) == 8 && PRIME_TABLE.sum() == 77);
        assert (RESET_IMM.sm.sign);
        drain(2, left);
        assert (left == 0 && busiest(hist) >= -1);
    end
endmodule
