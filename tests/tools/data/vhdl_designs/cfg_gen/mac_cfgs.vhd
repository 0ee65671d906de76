configuration mac_chain_piped of mac_chain is
  for str
    for stage(0)
      for first
        for u : mac_cell use entity work.mac_cell(comb);
        end for;
      end for;
    end for;
    for stage(1 to 3)
      for rest
        for u : mac_cell use entity work.mac_cell(reg) generic map (W => W);
        end for;
      end for;
    end for;
  end for;
end configuration mac_chain_piped;

configuration mac_chain_comb of mac_chain is
  for str
    for stage
      for first
        for all : mac_cell use entity work.mac_cell(comb);
        end for;
      end for;
      for rest
        for others : mac_cell use entity work.mac_cell(comb);
        end for;
      end for;
    end for;
  end for;
end configuration mac_chain_comb;
