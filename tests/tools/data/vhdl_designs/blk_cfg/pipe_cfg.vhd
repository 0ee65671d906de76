-- The first stage's register a latch, the second stage's registers plain.
configuration pipe_mixed of pipe is
    for blocks
        for stage_a
            for r : reg_cell
                use entity work.reg_cell(guarded_latch);
            end for;
        end for;
        for stage_b
            for g(0)
                for r : reg_cell
                    use entity work.reg_cell(plain);
                end for;
            end for;
            for g(1)
                for all : reg_cell
                    use entity work.reg_cell(guarded_latch);
                end for;
            end for;
        end for;
    end for;
end configuration;
