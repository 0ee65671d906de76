configuration timer_unit_lfsr_wdt of timer_unit is
  for str
    for g_timers
      for u_t : down_counter
        use entity work.down_counter(rtl);
      end for;
    end for;
    for watchdog
      for u_wdt : down_counter
        use entity work.down_counter(lfsr) generic map (W => 12, AUTO_RELOAD => false);
      end for;
    end for;
  end for;
end configuration;
