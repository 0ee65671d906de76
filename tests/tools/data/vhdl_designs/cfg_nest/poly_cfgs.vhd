-- Nested configurations: the squarer's own configurations chosen per instance.
configuration sq_fast of sq_unit is
    for struct
        for m0 : mult
            use entity work.mult(direct);
        end for;
    end for;
end configuration;

configuration sq_small of sq_unit is
    for struct
        for all : mult
            use entity work.mult(shift_add) generic map (W => W);
        end for;
    end for;
end configuration;

configuration poly_mixed of poly is
    for struct
        for s1 : sq_unit
            use configuration work.sq_small;
        end for;
        for others : sq_unit
            use configuration work.sq_fast generic map (W => 2 * W);
        end for;
    end for;
end configuration;
