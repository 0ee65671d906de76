// Start-up and shared helpers of the integration layer.
