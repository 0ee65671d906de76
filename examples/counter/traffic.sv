// Traffic-light controller: a state register (always_ff) and its next-state logic
// (always_comb), with a tick counter for the time spent in each state.
module traffic
    import traffic_pkg::*;
(
    input  logic         rst_n,
    light_if.controller  bus
);
    light_t state, next_state;
    ticks_t ticks;
    logic   expired;

    always_comb begin
        unique case (state)
            GREEN:   expired = (ticks == GREEN_TICKS);
            YELLOW:  expired = (ticks == YELLOW_TICKS);
            default: expired = (ticks == RED_TICKS) || bus.request;
        endcase
    end

    always_comb begin
        next_state = state;
        if (expired) begin
            case (state)
                RED:     next_state = GREEN;
                GREEN:   next_state = YELLOW;
                default: next_state = RED;
            endcase
        end
    end

    always_ff @(posedge bus.clk or negedge rst_n) begin
        if (!rst_n) begin
            state <= RED;
            ticks <= '0;
        end else begin
            state <= next_state;
            ticks <= (next_state != state) ? '0 : ticks + 1'b1;
        end
    end

    assign bus.light = state;
endmodule
