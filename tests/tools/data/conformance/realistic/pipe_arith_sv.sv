// Deeply pipelined arithmetic as accelerator RTL writes it: the pipeline state as an unpacked
// array of packed structs indexed by stage, one stage per generate iteration with its own
// combinational step function, a non-restoring square root and a radix-2 divider carrying
// tags and valid bits down the pipe, a stall that freezes every stage, a one-hot DMA-style
// controller using reverse case on its state bits, and a result reorder buffer.
package pa_pkg;
    localparam int unsigned W = 32;
    localparam int unsigned TAG_W = 4;

    typedef struct packed {
        logic             valid;
        logic [TAG_W-1:0] tag;
        logic [W-1:0]     rem;
        logic [W/2-1:0]   root;
        logic [W-1:0]     radicand;
    } sqrt_stage_t;

    typedef struct packed {
        logic             valid;
        logic [TAG_W-1:0] tag;
        logic             neg;
        logic [W-1:0]     rem;
        logic [W-1:0]     quo;
        logic [W-1:0]     den;
    } div_stage_t;

    // One step of a non-restoring square root: two radicand bits in, one root bit out.
    function automatic sqrt_stage_t sqrt_step(sqrt_stage_t s);
        logic [W-1:0] trial;
        sqrt_stage_t  o = s;
        o.rem = {s.rem[W-3:0], s.radicand[W-1 -: 2]};
        o.radicand = s.radicand << 2;
        trial = {{(W/2-2){1'b0}}, s.root, 2'b01};
        if (o.rem >= trial) begin
            o.rem -= trial;
            o.root = {s.root[W/2-2:0], 1'b1};
        end else
            o.root = {s.root[W/2-2:0], 1'b0};
        return o;
    endfunction

    function automatic div_stage_t div_step(div_stage_t s);
        div_stage_t o = s;
        logic [W:0] diff;
        diff = {s.rem[W-2:0], s.quo[W-1]} - {1'b0, s.den};
        o.quo = s.quo << 1;
        if (!diff[W]) begin
            o.rem = diff[W-1:0];
            o.quo[0] = 1'b1;
        end else
            o.rem = {s.rem[W-2:0], s.quo[W-1]};
        return o;
    endfunction
endpackage

module pa_sqrt import pa_pkg::*; (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             stall,
    input  logic             in_valid,
    input  logic [TAG_W-1:0] in_tag,
    input  logic [W-1:0]     in_x,
    output logic             out_valid,
    output logic [TAG_W-1:0] out_tag,
    output logic [W/2-1:0]   out_root
);
    localparam int unsigned STAGES = W / 2;
    sqrt_stage_t pipe [STAGES+1];

    always_comb pipe[0] = '{valid: in_valid, tag: in_tag, rem: '0, root: '0, radicand: in_x};

    for (genvar s = 0; s < STAGES; s++) begin : g_stage
        sqrt_stage_t next;
        always_comb next = sqrt_step(pipe[s]);
        always_ff @(posedge clk or negedge rst_n)
            if (!rst_n) pipe[s+1] <= '0;
            else if (!stall) pipe[s+1] <= next;
    end

    assign out_valid = pipe[STAGES].valid;
    assign out_tag   = pipe[STAGES].tag;
    assign out_root  = pipe[STAGES].root;
endmodule

module pa_div import pa_pkg::*; #(parameter bit SIGNED = 1'b1) (
    input  logic                clk,
    input  logic                rst_n,
    input  logic                stall,
    input  logic                in_valid,
    input  logic [TAG_W-1:0]    in_tag,
    input  logic signed [W-1:0] num,
    input  logic signed [W-1:0] den,
    output logic                out_valid,
    output logic [TAG_W-1:0]    out_tag,
    output logic signed [W-1:0] quotient
);
    div_stage_t pipe [W+1];
    logic [W-1:0] num_mag, den_mag;

    always_comb begin
        num_mag = (SIGNED && num < 0) ? W'(-num) : W'(num);
        den_mag = (SIGNED && den < 0) ? W'(-den) : W'(den);
        pipe[0] = '{valid: in_valid, tag: in_tag, neg: SIGNED && (num[W-1] ^ den[W-1]),
                    rem: '0, quo: num_mag, den: den_mag};
    end

    for (genvar s = 0; s < W; s++) begin : g_stage
        always_ff @(posedge clk or negedge rst_n)
            if (!rst_n) pipe[s+1].valid <= 1'b0;
            else if (!stall) pipe[s+1] <= div_step(pipe[s]);
    end

    assign out_valid = pipe[W].valid;
    assign out_tag   = pipe[W].tag;
    assign quotient  = pipe[W].neg ? -$signed(pipe[W].quo) : $signed(pipe[W].quo);
endmodule

// Results come back out of order; the buffer hands them out by tag order.
module pa_reorder import pa_pkg::*; (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             wr_valid,
    input  logic [TAG_W-1:0] wr_tag,
    input  logic [W-1:0]     wr_data,
    input  logic             rd_ready,
    output logic             rd_valid,
    output logic [W-1:0]     rd_data
);
    logic [W-1:0]         data [2**TAG_W];
    logic [2**TAG_W-1:0]  full;
    logic [TAG_W-1:0]     head;

    assign rd_valid = full[head];
    assign rd_data  = data[head];

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            full <= '0;
            head <= '0;
        end else begin
            if (wr_valid) begin
                full[wr_tag] <= 1'b1;
                data[wr_tag] <= wr_data;
            end
            if (rd_valid && rd_ready) begin
                full[head] <= 1'b0;
                head <= head + 1'b1;
            end
        end
endmodule

module pa_ctrl import pa_pkg::*; (
    input  logic             clk,
    input  logic             rst_n,
    input  logic             go,
    input  logic [7:0]       count,
    input  logic             out_ready,
    output logic             issue,
    output logic [TAG_W-1:0] tag,
    output logic             stall,
    output logic             done
);
    // One-hot states, decoded by a reverse case on the state bits.
    typedef enum logic [3:0] {
        S_IDLE  = 4'b0001,
        S_ISSUE = 4'b0010,
        S_DRAIN = 4'b0100,
        S_DONE  = 4'b1000
    } state_e;
    localparam int I_IDLE = 0, I_ISSUE = 1, I_DRAIN = 2, I_DONE = 3;

    state_e     state, state_n;
    logic [7:0] left, inflight;

    always_comb begin
        state_n = state;
        issue = 1'b0;
        done = 1'b0;
        unique0 case (1'b1)
            state[I_IDLE]:  if (go) state_n = S_ISSUE;
            state[I_ISSUE]: begin
                issue = !stall;
                if (left == 8'd1 && !stall) state_n = S_DRAIN;
            end
            state[I_DRAIN]: if (inflight == '0) state_n = S_DONE;
            state[I_DONE]:  begin done = 1'b1; state_n = S_IDLE; end
        endcase
    end

    assign stall = !out_ready;

    always_ff @(posedge clk or negedge rst_n)
        if (!rst_n) begin
            state <= S_IDLE;
            left <= '0;
            tag <= '0;
            inflight <= '0;
        end else begin
            state <= state_n;
            if (state[I_IDLE] && go) left <= count;
            else if (issue) begin
                left <= left - 1'b1;
                tag <= tag + 1'b1;
            end
            inflight <= inflight + (issue ? 8'd1 : 8'd0) - (out_ready && inflight != 0 ? 8'd1 : 8'd0);
        end
endmodule

module pa_top import pa_pkg::*; (
    input  logic         clk,
    input  logic         rst_n,
    input  logic         go,
    input  logic [7:0]   count,
    input  logic [W-1:0] operand,
    input  logic         sink_ready,
    output logic         res_valid,
    output logic [W-1:0] res,
    output logic         done
);
    logic             issue, stall, sq_v, dv_v;
    logic [TAG_W-1:0] tag, sq_tag, dv_tag;
    logic [W/2-1:0]   root;
    logic signed [W-1:0] quot;

    pa_ctrl u_ctrl (.clk, .rst_n, .go, .count, .out_ready(sink_ready), .issue, .tag, .stall, .done);
    pa_sqrt u_sqrt (.clk, .rst_n, .stall, .in_valid(issue), .in_tag(tag), .in_x(operand),
                    .out_valid(sq_v), .out_tag(sq_tag), .out_root(root));
    pa_div #(.SIGNED(1'b1)) u_div (.clk, .rst_n, .stall, .in_valid(sq_v), .in_tag(sq_tag),
                    .num($signed(operand)), .den($signed({16'd0, root | 16'd1})),
                    .out_valid(dv_v), .out_tag(dv_tag), .quotient(quot));
    pa_reorder u_rob (.clk, .rst_n, .wr_valid(dv_v), .wr_tag(dv_tag), .wr_data(quot),
                      .rd_ready(sink_ready), .rd_valid(res_valid), .rd_data(res));
endmodule
